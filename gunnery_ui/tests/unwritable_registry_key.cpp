// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery_ui/tests/unwritable_registry_key.h"

#include <windows.h>
#include <sddl.h>

#include <utility>

namespace vantor::testing {
namespace {

// Everyone may do anything but set values and make subkeys, in this key
// and every key below it; a deny entry outranks the allow entry.
constexpr wchar_t kReadOnly[] = L"D:P(D;OICI;0x6;;;WD)(A;OICI;KA;;;WD)";
constexpr wchar_t kOpen[] = L"D:P(A;OICI;KA;;;WD)";

void SetAccessList(const std::wstring& subkey, const wchar_t* sddl) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0,
                    READ_CONTROL | WRITE_DAC, &key) != ERROR_SUCCESS) {
    return;
  }
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (ConvertStringSecurityDescriptorToSecurityDescriptorW(
          sddl, SDDL_REVISION_1, &descriptor, nullptr)) {
    RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
  }
  RegCloseKey(key);
}

}  // namespace

UnwritableRegistryKey::UnwritableRegistryKey(std::wstring subkey)
    : subkey_(std::move(subkey)) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0, nullptr, 0,
                      KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) == ERROR_SUCCESS) {
    RegCloseKey(key);
  }
  SetAccessList(subkey_, kReadOnly);
}

UnwritableRegistryKey::~UnwritableRegistryKey() {
  SetAccessList(subkey_, kOpen);
  RegDeleteTreeW(HKEY_CURRENT_USER, subkey_.c_str());
  RegDeleteKeyW(HKEY_CURRENT_USER, subkey_.c_str());
}

bool UnwritableRegistryKey::RefusesWrites() const {
  HKEY key = nullptr;
  const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0,
                                    KEY_SET_VALUE, &key);
  if (opened == ERROR_SUCCESS) RegCloseKey(key);
  return opened == ERROR_ACCESS_DENIED;
}

}  // namespace vantor::testing
