# Headers are named from the source root ("common/text/x.h"). Each library offers that root to
# what links it, rather than the whole tree getting it for free: a target that links none of
# the tree's libraries sees none of its headers. Which folder may include which is checked by
# the test below against the table in cmake/layers.txt.
function(nerq_offer_headers target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
  else()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

if(BUILD_TESTING)
  add_test(NAME include_layers
    COMMAND ${PROJECT_SOURCE_DIR}/tools/layers/check_include_layers.sh ${PROJECT_SOURCE_DIR}
            ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
  add_test(NAME include_layers_check_cases
    COMMAND ${PROJECT_SOURCE_DIR}/tools/layers/check_include_layers_test.sh
            ${PROJECT_SOURCE_DIR}/tools/layers/check_include_layers.sh)
endif()
