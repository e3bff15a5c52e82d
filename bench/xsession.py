"""What bench/startup and bench/latency share: private X servers (from the
tests' helper, tests/support/x-session.sh), programs started in them with a
runtime folder of their own, and lines read from a pipe with a deadline."""

import os
import select
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

X_SESSION = Path(__file__).resolve().parent.parent / "tests" / "support" / "x-session.sh"
# The helper itself gives Xvfb 15 s.
XVFB_READY_SECONDS = 20
END_SECONDS = 5


class RunFailed(Exception):
    pass


class LineReader:
    """Lines from a pipe, read with a deadline. The pipe is read raw because
    select() knows nothing of what a buffered reader already holds."""

    def __init__(self, fd):
        self.fd = fd
        self.pending = b""

    def readline(self, deadline, exited_fd=None):
        """Returns the next line, or None when the deadline passes or
        exited_fd (a pidfd) reports that the process has ended."""
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            watched = [self.fd] + ([exited_fd] if exited_fd is not None else [])
            readable, _, _ = select.select(watched, [], [], left)
            if self.fd in readable:
                chunk = os.read(self.fd, 4096)
                if not chunk:
                    return None
                self.pending += chunk
            elif exited_fd in readable:
                return None
        line, _, self.pending = self.pending.partition(b"\n")
        return line.decode()


def end_process(process):
    """Asks a process to end and waits a bounded time; kills it if it does
    not end by itself."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=END_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=END_SECONDS)


def start_xvfb():
    """Starts an X server of its own through the tests' session helper, and
    returns the helper's process and the display once the server accepts
    connections. The helper keeps the server until end_x_session()."""
    session = subprocess.Popen(
        [str(X_SESSION), "--", "sh", "-c", 'echo "$DISPLAY"; exec cat >/dev/null'],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
        start_new_session=True)
    try:
        line = LineReader(session.stdout.fileno()).readline(time.monotonic() + XVFB_READY_SECONDS)
    finally:
        session.stdout.close()
    if not line or not line.startswith(":"):
        end_x_session(session)
        raise RunFailed("Xvfb did not start")
    return session, line.strip()


def end_x_session(session):
    """Ends a session of start_xvfb(). Its command ends when its standard
    input closes, and the helper then ends the server and removes what it
    made; should it hang, its whole process group is killed, the server
    with it."""
    if session is None:
        return
    if session.stdin is not None and not session.stdin.closed:
        session.stdin.close()
    try:
        session.wait(timeout=END_SECONDS)
    except subprocess.TimeoutExpired:
        os.killpg(session.pid, signal.SIGKILL)
        session.wait(timeout=END_SECONDS)


def program_environment(display, runtime_dir):
    env = dict(os.environ)
    env.pop("WAYLAND_DISPLAY", None)
    env.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime_dir, QT_QPA_PLATFORM="xcb")
    return env


def last_error_line(errors_path):
    try:
        with open(errors_path, errors="replace") as errors:
            lines = errors.read().strip().splitlines()
    except OSError:
        return ""
    return f": {lines[-1]}" if lines else ""


def cmake_targets(build_dir):
    listed = subprocess.run(["cmake", "--build", str(build_dir), "--target", "help"],
                            capture_output=True, text=True, check=False)
    return {word.strip(".:") for word in listed.stdout.split()}


def build(root, build_dir, targets, optional_targets=()):
    """Configures a release build when there is none yet, and brings
    `targets`, and those of `optional_targets` that the build has, up to
    date."""
    if not (build_dir / "CMakeCache.txt").exists():
        print(f"Configuring a release build in {build_dir}", file=sys.stderr)
        subprocess.run(["cmake", "-S", str(root), "-B", str(build_dir),
                        "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG",
                        "-DTOVEL_BUILD_BENCH=ON"],
                       stdout=sys.stderr, check=True)
    wanted = list(targets)
    if optional_targets:
        known = cmake_targets(build_dir)
        wanted += [target for target in optional_targets if target in known]
    subprocess.run(["cmake", "--build", str(build_dir), "-j", str(min(os.cpu_count() or 1, 8)),
                    "--target", *wanted], stdout=sys.stderr, check=True)


def resolve(program, tool):
    path = program if "/" in program else shutil.which(program)
    if not path or not os.access(path, os.X_OK) or os.path.isdir(path):
        sys.exit(f"{tool}: {program} is not an executable program")
    return os.path.abspath(path)


def markdown_table(labels, rows):
    """rows: (name, cells) pairs, one cell per label."""
    lines = ["| | " + " | ".join(f"`{label}`" for label in labels) + " |",
             "|---|" + "---:|" * len(labels)]
    lines += [f"| {name} | " + " | ".join(cells) + " |" for name, cells in rows]
    return "\n".join(lines)
