# The layers depend one way: start -> window -> platform -> fee. Each layer's
# target exports an include root of its own in the build tree, holding one
# entry: a link named after the layer to the layer's folder. The code still
# spells #include "fee/FeeField.h", but a layer sees only its own headers and
# those of the layers it links, so a lower layer that includes a higher
# layer's header fails to compile with "No such file or directory". A path
# that climbs out of a layer's folder ("../window/Agency.h") is found all the
# same, so no source names a header that way. tests/layers/ holds the build
# and the sources to both.
function(tovel_layer_include_root layer)
  set(root ${PROJECT_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  target_include_directories(${layer} PUBLIC ${root})
endfunction()
