#pragma once
// What the fuzz targets share: the application object the fonts and the
// picture code need, made once, offscreen.

#include <cstddef>
#include <cstdint>

namespace vbm::fuzz {

// Creates the application object on the first call.
void EnsureApplication();

}  // namespace vbm::fuzz

// The entry every target defines: one input, any bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
