# Walks the link libraries of every core target and stops the configure step
# when one of them reaches Qt.
function(kelvara_check_qt_free target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    if(lib MATCHES "Qt[0-9]*::|Qt[0-9]*Core|Qt[0-9]*Widgets|Qt[0-9]*Gui")
      message(FATAL_ERROR "${target} links ${lib}: the core library must not depend on Qt")
    endif()
    if(TARGET ${lib} AND lib MATCHES "^kelvara_")
      kelvara_check_qt_free(${lib})
    endif()
  endforeach()
endfunction()

foreach(t IN LISTS KELVARA_CORE_TARGETS)
  kelvara_check_qt_free(${t})
endforeach()
kelvara_check_qt_free(kelvara-cli)
