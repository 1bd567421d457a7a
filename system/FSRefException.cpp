/*
 * Stores the code a failed file reference reports through Error().
 */
#include "FSRefException.h"

FSRefException::FSRefException(int error) : pError(error)
{
}
