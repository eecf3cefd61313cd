# cmake -P script: see CMakeLists.txt beside it.

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(app_id com.quorvane.amortizationcalculator)
set(expected_files
    "bin/quorvane-amortization"
    "share/quorvane-amortization/help/Quorvane Amortization Calculator Help.qhc"
    "share/quorvane-amortization/help/Quorvane Amortization Calculator Help.qch"
    "share/quorvane-amortization/help/Quorvane Amortization Calculator Help_de.qhc"
    "share/quorvane-amortization/help/Quorvane Amortization Calculator Help_de.qch"
    "share/applications/${app_id}.desktop"
    "share/metainfo/${app_id}.metainfo.xml"
    "share/icons/hicolor/scalable/apps/${app_id}.svg"
    "share/man/man1/quorvane-amortization.1"
    "share/mime/packages/${app_id}.xml"
    ${EXTRA_FILES}
)
foreach(file IN LISTS expected_files)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(GLOB_RECURSE in_bin RELATIVE "${PREFIX}" "${PREFIX}/bin/*")
if(NOT in_bin STREQUAL "bin/quorvane-amortization")
    message(FATAL_ERROR "bin/ holds more than the program: ${in_bin}")
endif()

file(READ "${PREFIX}/share/applications/${app_id}.desktop" desktop)
if(NOT desktop MATCHES "\nStartupWMClass=quorvane-amortization\n")
    message(FATAL_ERROR "the desktop entry names no StartupWMClass of the program")
endif()
# Files of the loan's type open with the program.
if(NOT desktop MATCHES "\nExec=quorvane-amortization %F\n"
   OR NOT desktop MATCHES "\nMimeType=application/x-quorvane-loan;\n")
    message(FATAL_ERROR "the desktop entry does not open loan files:\n${desktop}")
endif()
# The MIME package compiles, and the database it gives knows *.qloan (the
# prefix named as a data folder, which silences the tool's advice to do so).
execute_process(COMMAND ${CMAKE_COMMAND} -E env "XDG_DATA_DIRS=${PREFIX}/share"
                        "${UPDATE_MIME_DATABASE}" "${PREFIX}/share/mime"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "update-mime-database: ${out}")
endif()
file(STRINGS "${PREFIX}/share/mime/globs2" globs REGEX "application/x-quorvane-loan")
if(NOT globs MATCHES "^50:application/x-quorvane-loan:\\*\\.qloan$")
    message(FATAL_ERROR "the MIME database gives no *.qloan for the loan file: '${globs}'")
endif()
file(READ "${PREFIX}/share/mime/subclasses" subclasses)
if(NOT subclasses MATCHES "application/x-quorvane-loan application/json")
    message(FATAL_ERROR "the loan file is not a kind of JSON in the MIME database")
endif()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/${app_id}.desktop"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate --strict --no-net
                        "${PREFIX}/share/metainfo/${app_id}.metainfo.xml"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate --strict: ${out}")
endif()

execute_process(COMMAND "${PREFIX}/bin/quorvane-amortization" --version
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "quorvane-amortization ${VERSION}\n")
    message(FATAL_ERROR "--version printed '${out}' (status ${status})")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM "${PREFIX}/bin/quorvane-amortization"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT status EQUAL 1 OR NOT err MATCHES "^quorvane-amortization: [^\n]*display[^\n]*\n$")
    message(FATAL_ERROR "without a display the program ended with '${status}' and said '${err}'")
endif()

# A display that is named but not there: the same, not an abort.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        DISPLAY=:97 "${PREFIX}/bin/quorvane-amortization"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT status EQUAL 1 OR NOT err MATCHES "^quorvane-amortization: [^\n]*display :97[^\n]*\n$")
    message(FATAL_ERROR "with an unreachable display the program ended with '${status}' and said '${err}'")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        "QUORVANE_INSTALL_PREFIX=${PREFIX}" "${CHECKER}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed program does not find its files:\n${out}")
endif()
message(STATUS "installed into ${PREFIX}: ${expected_files}")
