# Builds the small page of FIXTURE as the pages are built, once as written and once for each name
# misspelt or naming a control of the wrong kind: the first must compile, every other must stop
# on the unknown name.
set(cases
  "right"
  "tab order misspelt|-DTAB_ORDER_NAME=\"UpDwn1\""
  "tab order names a label|-DTAB_ORDER_NAME=\"Label1\""
  "associate misspelt|-DASSOCIATE_NAME=\"MaskEdit01\""
  "associate names a spinner|-DASSOCIATE_NAME=\"UpDown1\""
  "wiring misspelt|-DWIRED_NAME=\"UpDown2\""
  "a name given to a handler misspelt|-DSHARED_NAME=\"Maskedit1\"")
set(failures "")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 what)
  list(LENGTH parts count)
  set(define "")
  if(count GREATER 1)
    list(GET parts 1 define)
  endif()
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror ${define}
      -I${SOURCE}/model -I${SOURCE}/core ${FIXTURE}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(what STREQUAL "right")
    if(NOT result EQUAL 0)
      string(APPEND failures "the page as written does not compile:\n${errors}\n")
    endif()
  elseif(result EQUAL 0)
    string(APPEND failures "${what}: compiles\n")
  elseif(NOT errors MATCHES "NoControlOfThisKindAndNameOnThePage")
    string(APPEND failures "${what}: stops for another reason:\n${errors}\n")
  else()
    message(STATUS "${what}: refused")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
