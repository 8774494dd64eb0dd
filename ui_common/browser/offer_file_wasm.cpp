// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A page's copy of a file is a download: the browser asks where to keep it,
// or puts it in its downloads folder, as the player has it set.
#include <emscripten/val.h>

#include <cstdint>
#include <string>

#include "ui_common/window_context.h"

namespace vantor {

std::optional<QString> OfferFileToPlayer(const QByteArray& bytes,
                                         const QString& name) {
  using emscripten::val;
  // The Blob copies the bytes, so the view of the module's memory is only
  // read here, before anything can move it.
  val parts = val::array();
  parts.call<void>(
      "push", val(emscripten::typed_memory_view(
                  static_cast<std::size_t>(bytes.size()),
                  reinterpret_cast<const std::uint8_t*>(bytes.constData()))));
  val type = val::object();
  type.set("type", std::string("application/octet-stream"));
  const val blob = val::global("Blob").new_(parts, type);
  const val url = val::global("URL").call<val>("createObjectURL", blob);
  const val document = val::global("document");
  val link = document.call<val>("createElement", std::string("a"));
  link.set("href", url);
  link.set("download", name.toStdString());
  link.set("hidden", true);
  // In the page while clicked, as some browsers follow only such links.
  document["body"].call<void>("appendChild", link);
  link.call<void>("click");
  document["body"].call<void>("removeChild", link);
  // The download has the Blob once the click returns; the address is of no
  // further use.
  val::global("URL").call<void>("revokeObjectURL", url);
  return std::nullopt;
}

}  // namespace vantor
