/*
 * libFuzzer entry point that runs checkLoanFile on each input.
 */
#include "loan_file_check.h"
#include "run_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runCheck(&fuzz::checkLoanFile, data, size);
}
