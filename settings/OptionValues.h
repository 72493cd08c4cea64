#pragma once
// The values of the exporter's command line, checked; each message names its option.

#include "platform/Color.h"
#include "platform/Errors.h"
#include "platform/Font.h"

#include <QString>

namespace vbm {

// A command line that cannot be run: exit 2 with a usage message.
class TUsageError : public EProgramError {
public:
    using EProgramError::EProgramError;
};

struct TFontSpec {
    QString Family;
    int Pixels = 0;
    TFontStyles Style = 0;
};

int ParseInt(const QString& option, const QString& text);
TColor ParseColor(const QString& option, const QString& text);
TFontSpec ParseFont(const QString& text);

}  // namespace vbm
