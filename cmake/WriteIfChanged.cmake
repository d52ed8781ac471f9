# ksm_write_if_changed(<file> <content>): writes only when the content differs, so files that
# others depend on keep their time stamps and rebuild nothing when unchanged.
function(ksm_write_if_changed file content)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${file} "${content}")
  endif()
endfunction()
