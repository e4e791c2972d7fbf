/*
 * Hands out the one shared table of callbacks, built on first use.
 */
#include "itemservices.h"

ItemServices &ItemServices::instance()
{
    static ItemServices services;
    return services;
}
