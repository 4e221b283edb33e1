#pragma once
// CRC-32C (the Castagnoli polynomial) of a text: the checksum of the run record's lines and of the
// status file from the record's second version on. The processor's own instruction takes eight
// bytes a step where it has one (asked once, at the first call); elsewhere a table of the 256
// byte steps gives the same sums.

#include <cstdint>
#include <string_view>

namespace hostcore {

std::uint32_t Crc32c(std::string_view pTexto);
// The table's way alone, whatever the processor: the same sums as Crc32c.
std::uint32_t Crc32cTabela(std::string_view pTexto);

}  // namespace hostcore
