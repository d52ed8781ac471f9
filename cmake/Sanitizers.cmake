# KSM_SANITIZE=address|thread builds every target (programs, libraries, tests, the substitute
# server) with that sanitizer. "address" includes UndefinedBehaviorSanitizer. The tests read the
# suppressions next to this file (tsan.supp, lsan.supp) through tests/support/isolated.
set(KSM_SANITIZE "" CACHE STRING "Sanitizer for every target: address, thread or empty")
set_property(CACHE KSM_SANITIZE PROPERTY STRINGS "" address thread)

string(TOLOWER "${KSM_SANITIZE}" ksm_sanitize)
# Older caches held a boolean for address and a separate switch for thread.
if(ksm_sanitize MATCHES "^(on|true|yes|1)$")
  set(ksm_sanitize address)
elseif(ksm_sanitize MATCHES "^(off|false|no|0)$")
  set(ksm_sanitize "")
endif()
if(KSM_TSAN)
  set(ksm_sanitize thread)
endif()

if(ksm_sanitize STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(ksm_sanitize STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT ksm_sanitize STREQUAL "")
  message(FATAL_ERROR "KSM_SANITIZE must be address, thread or empty, not '${KSM_SANITIZE}'")
endif()
if(ksm_sanitize)
  message(STATUS "Sanitizer: ${ksm_sanitize}")
endif()

# libcrypt, for the targets that hash with crypt_r. The sanitizer runtimes define crypt_r
# themselves and forward to libcrypt's, so under --as-needed the linker drops libcrypt and the
# forwarded call jumps to address 0: a sanitizer build names it as needed all the same.
if(ksm_sanitize)
  set(KSM_CRYPT_LIBRARY "-Wl,--push-state,--no-as-needed,-lcrypt,--pop-state")
else()
  set(KSM_CRYPT_LIBRARY crypt)
endif()
