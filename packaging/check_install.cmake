cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks that everything a desktop needs is in place:
# the programs, the desktop entry and what it names, the icon in every size, the metainfo.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${errors}")
endif()

set(entry ${PREFIX}/share/applications/opamp-lab.desktop)
set(expected
  bin/opamp-lab
  bin/opamp-lab-script
  share/applications/opamp-lab.desktop
  share/metainfo/${METAINFO}
  share/mime/packages/opamp-lab-setup.xml
  share/icons/hicolor/scalable/apps/opamp-lab.svg)
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Each PNG is square at its folder's size: width and height stand in the PNG header's IHDR chunk.
string(REPLACE "," ";" sizes "${ICON_SIZES}")
foreach(size ${sizes})
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/opamp-lab.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "no ${size}x${size} icon")
  endif()
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${side}" 2 -1 digits)
  string(LENGTH "${digits}" length)
  math(EXPR padding "8 - ${length}")
  string(REPEAT "0" ${padding} zeros)
  if(NOT header STREQUAL "${zeros}${digits}${zeros}${digits}")
    message(FATAL_ERROR "the ${size}x${size} icon is ${header} in its header")
  endif()
endforeach()

# The entry starts the installed program with the file it is given, names the installed icon and
# the setup files' type.
file(READ ${entry} lines)
if(NOT lines MATCHES "\nExec=opamp-lab %f\n" OR NOT lines MATCHES "\nIcon=opamp-lab\n"
   OR NOT lines MATCHES "\nMimeType=application/x-opamp-lab-setup;\n")
  message(FATAL_ERROR "the desktop entry does not name opamp-lab:\n${lines}")
endif()
file(READ ${PREFIX}/share/metainfo/${METAINFO} metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">opamp-lab.desktop</launchable>")
  message(FATAL_ERROR "the metainfo does not launch opamp-lab.desktop")
endif()
