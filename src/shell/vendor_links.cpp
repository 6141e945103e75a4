/*
 * Opens a web page or a mail to an address from the settings, trimmed so that spaces alone count
 * as blank, and turns a thrown Error into a message.
 */
#include "shell/vendor_links.h"

#include "core/utilities.h"

namespace revoz {

void visitVendor(Context& context) try {
    if (const QString address = context.settings._xdesignweb.trimmed(); !address.isEmpty())
        context.desktop.openWebPage(address);
} catch (const Error&) {
    context.say(msg::networkUnavailable);
}

void mailVendor(Context& context) try {
    if (const QString address = context.settings._xdesignmail.trimmed(); !address.isEmpty())
        qzmail(context, address, {}, {}, {});
} catch (const Error&) {
    context.say(msg::mailNotInstalled);
}

} // namespace revoz
