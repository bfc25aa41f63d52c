# How the project's targets are made. A target takes every source below its folders, so a new class or view needs no
# change here.

set(VORLANO_CORE_HEADERS
    <algorithm> <array> <chrono> <deque> <functional> <map> <memory> <optional> <variant> <vector>
    <QCoreApplication> <QDateTime> <QDebug> <QHash> <QJsonObject> <QList> <QObject> <QPointer> <QString> <QUrl>)
set(VORLANO_QUICK_HEADERS
    ${VORLANO_CORE_HEADERS}
    <QAbstractListModel> <QColor> <QGuiApplication> <QImage> <QQmlEngine> <QQuickItem> <QQuickWindow>)

# vorlano_glob(<variable> <pattern>... IN <folder>...)
function(vorlano_glob variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" IN)
    set(patterns)
    foreach(folder IN LISTS arg_IN)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        foreach(pattern IN LISTS arg_UNPARSED_ARGUMENTS)
            cmake_path(APPEND folder ${pattern} OUTPUT_VARIABLE path)
            list(APPEND patterns ${path})
        endforeach()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# vorlano_add_library(<target> FOLDERS <folder>... LINK <library>... [PRECOMPILE <header>...] [EXCLUDE <regex>])
function(vorlano_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "FOLDERS;LINK;PRECOMPILE")
    if(NOT arg_PRECOMPILE)
        set(arg_PRECOMPILE ${VORLANO_CORE_HEADERS})
    endif()
    vorlano_glob(sources *.h *.cpp IN ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINK})
    target_precompile_headers(${target} PRIVATE ${arg_PRECOMPILE})
endfunction()

# vorlano_add_qml_library(<target> URI <uri> FOLDERS <folder>... LINK <library>... [DEPENDS <uri>...])
# The module is flat: whatever its folder, Name.qml is the type Name. A file imports its own module too, or qmllint
# misses the module's C++ types. Programs link <target>plugin.
function(vorlano_add_qml_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" URI "FOLDERS;LINK;DEPENDS")
    vorlano_add_library(${target} FOLDERS ${arg_FOLDERS} LINK ${arg_LINK} PRECOMPILE ${VORLANO_QUICK_HEADERS})

    vorlano_glob(views *.qml IN ${arg_FOLDERS})
    set(qmlFiles)
    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME name)
        cmake_path(RELATIVE_PATH view)
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${name})
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
        list(APPEND qmlFiles ${view})
    endforeach()

    # Qt 6.4's generated type registration includes headers by their bare file names.
    vorlano_glob(headers *.h IN ${arg_FOLDERS})
    list(TRANSFORM headers REPLACE "/[^/]+$" "" OUTPUT_VARIABLE headerFolders)
    list(REMOVE_DUPLICATES headerFolders)

    if(VORLANO_SANITIZE)
        set(options NO_CACHEGEN)
    endif()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml ${options}
        DEPENDENCIES QtQuick ${arg_DEPENDS} QML_FILES ${qmlFiles})

    string(TOLOWER ${target} name)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${headerFolders}")

    # The linker drops a static module that nothing refers to, so whatever links the plugin compiles this reference.
    get_target_property(pluginClass ${target} QT_QML_MODULE_CLASS_NAME)
    set(import ${CMAKE_CURRENT_BINARY_DIR}/${name}_import.cpp)
    file(CONFIGURE OUTPUT ${import} CONTENT "#include <QtQml/qqmlextensionplugin.h>\nQ_IMPORT_QML_PLUGIN(${pluginClass})\n")
    target_sources(${target}plugin INTERFACE ${import})
endfunction()
