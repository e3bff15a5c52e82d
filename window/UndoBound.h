#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace window {

/// Keeps a line edit's undo history within a bound, whatever the user does.
///
/// A line edit remembers every character an edit removes or inserts, so
/// that it can undo it, and forgets them only when the program sets its
/// text. A box that is pasted into again and again, and never written by
/// the program, would hold on to all of them. Once the edits since the
/// history was last emptied could have left more than `characters` entries,
/// the history is emptied and the last edit is made again, so that it can
/// still be undone.
///
///     new UndoBound(box, 4 * box->maxLength());
class UndoBound final : public QObject
{
    Q_OBJECT

public:
    /// Watches `edit`, which owns the bound.
    UndoBound(QLineEdit *edit, int characters);

private:
    void edited(const QString &text);
    void changed(const QString &text);
    void keepOnlyLastEdit(const QString &before);

    QLineEdit *m_edit;
    int m_bound;
    // The most history entries the edits since it was emptied can have made.
    qsizetype m_entries = 0;
    QString m_text;
    bool m_editing = false;
};

} // namespace window
