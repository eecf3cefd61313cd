/*
 * The named checks the fuzz targets can run, in a static table that outlives every call.
 */
#include "checks.h"

namespace fuzz {

std::span<const Target> targets()
{
    static constexpr Target all[] = {
        { "number_rules", &checkNumberRules },
        { "commands", &checkCommands },
        { "engine", &checkEngine },
    };
    return all;
}

} // namespace fuzz
