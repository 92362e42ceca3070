# The programs a user runs: after the build they are all in build/bin, and `cmake --install`
# puts them, the library with its header and pkg-config file, the bus interfaces, the desktop
# files and the sample course under the prefix. The target nerq_programs builds only what is
# installed, so a user who wants the programs does not wait for the tests and benchmarks.
include(GNUInstallDirs)

set(NERQ_PROGRAMS lingtor-cli nerq-reg nerq-play nerq-dict nerq-key nerq-say nerq-animate quorel-host vokara
    testara kurvis tonprob quorel-view klavimo)
add_custom_target(nerq_programs ALL)
foreach(program IN LISTS NERQ_PROGRAMS)
  if(TARGET ${program})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    add_dependencies(nerq_programs ${program})
    list(APPEND nerq_program_files $<TARGET_FILE:${program}>)
  endif()
endforeach()

# Every program answers --help and --version and names a mistyped option, without bus or screen.
if(BUILD_TESTING AND NOT NERQ_CORE_ONLY)
  add_test(NAME tool_conventions_cli
    COMMAND ${CMAKE_SOURCE_DIR}/tools/common/tool_conventions_test.sh ${PROJECT_VERSION} ${nerq_program_files})
endif()

add_dependencies(nerq_programs lingtor)
install(TARGETS lingtor LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${CMAKE_SOURCE_DIR}/lang/api/lingtor.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The .pc file finds the prefix from its own place, so the tree can be installed anywhere.
file(RELATIVE_PATH NERQ_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(${CMAKE_SOURCE_DIR}/cmake/lingtor.pc.in ${CMAKE_BINARY_DIR}/lingtor.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/lingtor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(NOT NERQ_CORE_ONLY)
  install(FILES ${CMAKE_SOURCE_DIR}/platform/dde/org.nerq.dde.Conversation1.xml
                ${CMAKE_SOURCE_DIR}/platform/dde/org.nerq.Window1.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/interfaces)
  install(FILES ${CMAKE_SOURCE_DIR}/apps/vokara/org.nerq.Vokara.desktop
                ${CMAKE_SOURCE_DIR}/apps/quorel-view/org.nerq.QuorelView.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/samples/course/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nerq/course)

if(BUILD_TESTING AND NOT NERQ_CORE_ONLY AND NOT NERQ_SANITIZE)
  # Installs into a fresh prefix and builds a C program against the library with pkg-config
  # (a library built with the sanitizers would need them in the program too).
  add_test(NAME install_with_pkg_config
    COMMAND ${CMAKE_SOURCE_DIR}/tools/install-check/install_check.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
            ${CMAKE_C_COMPILER})
endif()
