#pragma once

#include <QString>

#include <cstdint>

// Two short texts that tell the maker on which system feedback and problem reports were
// made: the system version ("10.4.9") and the processor's name, from the system's
// "sysv" and "cput" answers.
namespace SystemDescription {

// The system version, or the empty text when the system gives none.
QString GetSystem();
// The processor's name, or the empty text when the system gives none.
QString GetCPU();
// The processor's name for a processor code; "unknown" for every code not in the table.
QString typeOfCPU(int32_t code);
// The processor for a "cput" answer: its typeOfCPU, or the processor as the system names it
// when the code is not in the table (no processor of the table runs this system).
QString NameCPU(int32_t code);
// A "sysv" answer (one decimal digit per hexadecimal digit) as text: 0x1049 gives "10.4.9".
QString VersionText(int32_t response);
// The system version for a "sysv" answer: its VersionText, or the version as the system writes
// it when a part is above 9, which the packed answer cannot hold (Debian 12.11 packs as 12.9.0).
QString Describe(int32_t response);

}
