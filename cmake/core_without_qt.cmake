# SPDX-License-Identifier: GPL-3.0-or-later
# A numerical core is plain C++: it must build and link without Qt, so that
# studies and command-line tools can use it without a window. The check walks
# everything a core target links, directly or through other targets, and stops
# the configuration if any of it is Qt; with no Qt library there is no Qt
# include path either, so a Qt header in a core file fails to compile.
function(_workbench_collect_links target out)
  set(found)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(links ${target} ${property})
    if(links)
      list(APPEND found ${links})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(workbench_core_without_qt core)
  set_target_properties(${core} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  set(pending ${core})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "(^|::)Qt[0-9]*(::|[A-Z]|$)" OR current MATCHES "[Qq]t[56]?Core")
      message(FATAL_ERROR "${core} is a numerical core and must not link Qt, but it reaches ${current}")
    endif()
    if(TARGET ${current})
      _workbench_collect_links(${current} links)
      foreach(link ${links})
        # $<LINK_ONLY:x> and the like: look at what they wrap.
        string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
        list(APPEND pending ${link})
      endforeach()
    endif()
  endwhile()
  get_target_property(includes ${core} INCLUDE_DIRECTORIES)
  if(includes MATCHES "[Qq]t[56]")
    message(FATAL_ERROR "${core} is a numerical core and must not see Qt headers: ${includes}")
  endif()
endfunction()
