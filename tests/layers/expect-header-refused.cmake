# SPDX-License-Identifier: GPL-3.0-or-later
# Builds TARGET in BUILD and passes only when the build fails because HEADER is out of the
# source's reach. The compiler's words for "not found" follow the builder's language, so the
# verdict rests on the failure and on HEADER being the name the compiler gave up on.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "${TARGET} built, though its layer must not see ${HEADER}")
endif()
string(REPLACE "." "\\." pattern ${HEADER})
# GCC: "fatal error: form/form1.h: <reason>"; Clang: "'form/form1.h' file not found". An error
# inside a header that was found names it with a line number after the colon instead.
if(NOT output MATCHES "[ ']${pattern}'?:? [^0-9]")
  message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${output}")
endif()
