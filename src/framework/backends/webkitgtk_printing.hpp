#pragma once
// How the window prints: the page prints its receipt on 80 mm roll paper, and its style sheet
// cannot say so (WebKitGTK takes the page from the print operation, not from @page). The host
// gives every print a page setup of its own: the roll, as long as the receipt shown.

#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "framework/backends/glib_ptr.hpp"

namespace norvane::framework::printing {

/// The receipt roll: 80 mm wide, `length_mm` long, no margins, portrait.
glib::object_ptr<GtkPageSetup> receipt_roll(double length_mm);

/// The page length for a receipt that the page lays out `receipt_mm` long under its print rules:
/// a little longer, within what a roll printer takes; none for no receipt (the printer's own
/// default page then, as for any other print).
std::optional<double> roll_length_mm(double receipt_mm);

/// Every print the page asks for (window.print()) opens the print dialog with the receipt roll,
/// as long as the receipt shown, as its page setup; the user still chooses the printer and may
/// change the setup there. Main thread.
void print_on_receipt_roll(WebKitWebView* view);

/// Prints the view's page as the page's own print would, without a dialog, to a PDF at `path`,
/// which appears whole once the print has finished. For tests: under automation the page's own
/// prints return at once. Main thread.
void print_to_pdf(WebKitWebView* view, const std::string& path);

}  // namespace norvane::framework::printing
