// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Windows only: a registry key under HKEY_CURRENT_USER that nobody may write
// (set values or make subkeys), for as long as the object lives; then it is
// deleted with everything in it. The registry's form of a settings file that
// cannot be written.
#pragma once

#include <string>

namespace vantor::testing {

class UnwritableRegistryKey {
 public:
  // subkey: a path below HKEY_CURRENT_USER, such as L"Software\\Vantor\\x".
  explicit UnwritableRegistryKey(std::wstring subkey);
  ~UnwritableRegistryKey();
  UnwritableRegistryKey(const UnwritableRegistryKey&) = delete;
  UnwritableRegistryKey& operator=(const UnwritableRegistryKey&) = delete;

  // Whether the system refuses a write now; an emulator may not enforce a
  // key's access list.
  bool RefusesWrites() const;

 private:
  std::wstring subkey_;
};

}  // namespace vantor::testing
