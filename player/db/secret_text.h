#pragma once

#include <string>
#include <string_view>

namespace QARVO::Model::DB {

// A sign-in id, session key or account token as logs may show it: its first few characters and a
// mark, enough to tell two apart while reading a log, never enough to use one.
std::string ShortenSecret(std::string_view secret);

}  // namespace QARVO::Model::DB
