#pragma once
#include <string>
#include <string_view>

#include "engine/serialization/TypeInfo.h"

/// Why `text` is not a progress record of `type`, decoded into `record` (an object of `type`);
/// empty when it is one. Keys the record does not know are ignored, a missing key leaves its field
/// as it was, and any reference to an asset or a template is a fault of the file. `file` names
/// the file in the reasons.
std::string DecodeProgressRecord(std::string_view text, const std::string& file,
                                 const Engine::Serialization::TypeInfo& type, void* record);
