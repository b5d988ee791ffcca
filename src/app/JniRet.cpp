#include "app/JniRet.hpp"

JniRet sJniRet;
