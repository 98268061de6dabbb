# Assembles, for each host version V, the Qt manager library TQADMQt5Manager_AI<V>
# (libTQADMQt5Manager_AI<V>.so) in the bundle's bundles/<V>/fyrnel.aip/Contents/Frameworks, where the
# plug-in finds it at load time, with Qt's offscreen platform plug-in in Frameworks/platforms.
# It exports only the families QtManager, InputHandlerManager and SharedResources.
get_property(_qtmanager_objects GLOBAL PROPERTY FYRNEL_QTMANAGER_OBJECTS)
get_property(_qtmanager_versioned GLOBAL PROPERTY FYRNEL_QTMANAGER_VERSIONED)

if(_qtmanager_objects OR _qtmanager_versioned)
  foreach(V ${FYRNEL_HOST_VERSIONS})
    set(_frameworks "${FYRNEL_BUNDLES_DIR}/${V}/fyrnel.aip/Contents/Frameworks")
    set(t TQADMQt5Manager_AI${V})
    add_library(${t} SHARED ${_qtmanager_versioned})
    fyrnel_warnings(${t})
    target_compile_definitions(${t} PRIVATE FYRNEL_HOST_VERSION=${V})
    target_include_directories(${t} PUBLIC ${CMAKE_SOURCE_DIR})
    # Linking the object libraries brings their objects and their usage requirements.
    target_link_libraries(${t} PRIVATE ${_qtmanager_objects} PUBLIC fyrnel_sdk fyrnel_platform Qt5::Widgets)
    set_target_properties(${t} PROPERTIES
      OUTPUT_NAME TQADMQt5Manager_AI${V}
      LIBRARY_OUTPUT_DIRECTORY "${_frameworks}"
      LINK_DEPENDS "${CMAKE_SOURCE_DIR}/qtmanager/TQADMQt5Manager.map")
    target_link_options(${t} PRIVATE ${FYRNEL_NO_UNDEFINED}
      "-Wl,--version-script=${CMAKE_SOURCE_DIR}/qtmanager/TQADMQt5Manager.map")
    # Whoever links the library depends on it at load time, whether or not it calls it yet.
    target_link_options(${t} INTERFACE LINKER:--no-as-needed)

    if(TARGET Qt5::QOffscreenIntegrationPlugin)
      add_custom_command(TARGET ${t} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory "${_frameworks}/platforms"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt5::QOffscreenIntegrationPlugin>
                "${_frameworks}/platforms/"
        VERBATIM)
    endif()
  endforeach()
endif()
