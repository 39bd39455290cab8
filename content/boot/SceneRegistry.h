#pragma once
// Registers every scene builder content offers. Reads content's data files, so it throws
// rw::DataError (file, line, field) on bad data; GameBoot reports that and stops.
namespace rw {

void RegisterScenes();

}  // namespace rw
