/*
 * Holds the move choice's switches; every new thread starts with both at 0, whatever other threads
 * have set.
 */
#include "player/settings.h"

thread_local int difLevel = 0;
thread_local int playAgressive = 0;
