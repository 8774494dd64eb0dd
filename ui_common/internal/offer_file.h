// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Where a program's Qt has no file dialog to ask with (the Windows one),
// OfferFileToPlayer (window_context.h) keeps the copy in the user's
// downloads folder, as a browser would.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vantor {

// Writes bytes whole as `name` in folder (made if missing), or as
// "name (2)", "name (3)" ... when taken, never over a copy kept before:
// the sentence telling where it went, or why it could not be written.
std::optional<QString> KeepCopyIn(const QString& folder,
                                  const QByteArray& bytes, const QString& name);

}  // namespace vantor
