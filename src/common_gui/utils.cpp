#include "utils.h"

Utils* Utils::getInstance()
{
    static Utils utils;
    return &utils;
}
