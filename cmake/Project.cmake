# Compiler settings, and the function that turns a source folder into a library.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Descriptions of forms and reports name only the members they need, hence no warning for the others.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these inside std::string and std::variant where nothing is wrong.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
endif()
add_compile_definitions(QT_NO_KEYWORDS)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Two precompiled headers serve all targets: one for code without widgets and one for code with them.
set(plain_headers <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <unordered_map> <variant>
    <vector> <QString> <QStringList> <QVariant>)
set(widget_headers <QApplication> <QBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPointer> <QPushButton> <QtEvents>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/headers.cpp CONTENT "")
add_library(headers_plain OBJECT ${PROJECT_BINARY_DIR}/headers.cpp)
target_link_libraries(headers_plain Qt6::Core)
target_precompile_headers(headers_plain PRIVATE ${plain_headers})
add_library(headers_widgets OBJECT ${PROJECT_BINARY_DIR}/headers.cpp)
target_link_libraries(headers_widgets Qt6::Widgets)
target_precompile_headers(headers_widgets PRIVATE ${plain_headers} ${widget_headers})

# folder_library(<name> <folder> [WIDGETS] [NO_QT] [ALSO <subfolders>] LINKS <libraries>): all .cpp files directly in
# these folders.
function(folder_library name folder)
    cmake_parse_arguments(arg "WIDGETS;NO_QT" "" "ALSO;LINKS" ${ARGN})
    list(TRANSFORM arg_ALSO REPLACE .+ ${folder}/\\0/*.cpp)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${arg_ALSO})
    if(NOT sources) # a folder that has only headers so far
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_LINKS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM headers_widgets)
    elseif(NOT arg_NO_QT)
        target_link_libraries(${name} PUBLIC Qt6::Core)
        target_precompile_headers(${name} REUSE_FROM headers_plain)
    endif()
endfunction()
