# nerq_add_gtest(NAME SOURCES a_test.cpp ... LIBS lib ...)
# One GoogleTest executable per unit, each case registered with CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

function(nerq_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "NERQ_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# nerq_add_unit(NAME [SHARED] LIBS lib ...)
# A folder of one idea per file: every .cpp except *_test.cpp goes into the static library NAME,
# every *_test.cpp into the GoogleTest executable NAME_test linked against it.
function(nerq_add_unit name)
  cmake_parse_arguments(ARG "" "" "LIBS;TEST_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    # A unit of headers only, such as interfaces that units above implement.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
  nerq_offer_headers(${name})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    nerq_add_gtest(${name}_test SOURCES ${tests} LIBS ${name} ${ARG_TEST_LIBS})
  endif()
endfunction()
