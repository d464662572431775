#ifndef CLASSES_PROTOCOLS_SERVERMESSAGEIDS_H
#define CLASSES_PROTOCOLS_SERVERMESSAGEIDS_H

#include <cstdint>

// Whether the command id is one of the enum brel::ID's server-to-client ids (ID_S2C_...). The ids
// are taken from the schema when the build is configured, so the check builds no descriptors.
bool isServerMessageId(uint32_t commandId);

#endif
