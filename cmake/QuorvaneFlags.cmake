# quorvane_flags: what every library, program, test and fuzz target of the
# project compiles with, carried by linking this interface target rather than
# by copying flags.
#
# No fused multiply-add: the commands prescribe the order of their double
# operations, and their rounded results must not depend on the CPU.
# QUORVANE_WARNINGS_AS_ERRORS (the dev preset) turns every warning into an error.
include_guard(GLOBAL)

option(QUORVANE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

add_library(quorvane_flags INTERFACE)
target_compile_options(quorvane_flags INTERFACE -ffp-contract=off -Wall -Wextra)
if(QUORVANE_WARNINGS_AS_ERRORS)
    target_compile_options(quorvane_flags INTERFACE -Werror)
endif()
