/*
 * Starts the client in its Russian edition through the shared runEdition.
 */
#include "app/Edition.h"
#include "platform/LocaleIDs.h"

int main(int argc, char *argv[])
{
    return runEdition(argc, argv, LocaleIDs::RU);
}
