#include "framework/backends/webkitgtk_printing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace norvane::framework::printing {
namespace {

constexpr double roll_width_mm = 80;
// The engine lays the receipt out taller in print than on screen, and a short receipt grows by
// more than its share (its header and footer wrap more on paper): the page is longer than the
// measure by a share and a fixed length that covers the shortest receipts. A last line or the
// card's edge cut onto a second page is worse than blank paper that a roll printer feeds anyway.
constexpr double slack_share = 0.12;
constexpr double slack_mm = 40;
// The longest page that receipt printers' drivers take.
constexpr double longest_roll_mm = 3276;

// Run in a world of the host's own, on the page's document: the height of the receipt card
// (the one in view) as the print rules lay it out, in millimetres; 0 when none is shown. The
// print rules put the card alone at the top of a page as wide as the roll, with a 4 mm inset and
// without its on-screen parts; the copy measured here is laid out the same way off screen.
constexpr std::string_view measure_receipt_script = R"JS(
(() => {
  const card = [...document.querySelectorAll('.receipt-modal-content')]
      .find((element) => element.getClientRects().length > 0);
  if (!card) return 0;
  const copy = card.cloneNode(true);
  copy.querySelectorAll('.no-print').forEach((node) => node.remove());
  copy.removeAttribute('id');
  copy.removeAttribute('role');
  copy.setAttribute('aria-hidden', 'true');
  Object.assign(copy.style, {
    position: 'absolute', top: '0', left: '-10000px', boxSizing: 'border-box', width: '80mm',
    maxWidth: 'none', height: 'auto', maxHeight: 'none', margin: '0', padding: '4mm',
    overflow: 'visible', visibility: 'hidden',
  });
  document.body.append(copy);
  const height = copy.getBoundingClientRect().height;
  copy.remove();
  return height * 25.4 / 96;
})()
)JS";
constexpr const char* measuring_world = "norvane-printing";

using Operation = glib::object_ptr<WebKitPrintOperation>;

/// Measures the receipt shown in `view`, then hands `then` an operation for the main frame with
/// the page setup for it. The view is kept alive until then.
void with_receipt_operation(WebKitWebView* view, std::function<void(Operation)> then) {
  struct Pending {
    glib::object_ptr<WebKitWebView> view;
    std::function<void(Operation)> then;
  };
  auto* pending = new Pending{glib::object_ptr<WebKitWebView>(WEBKIT_WEB_VIEW(g_object_ref(view))),
                              std::move(then)};
  webkit_web_view_evaluate_javascript(
      view, measure_receipt_script.data(), static_cast<gssize>(measure_receipt_script.size()),
      measuring_world, nullptr, nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Pending> done(static_cast<Pending*>(data));
        glib::object_ptr<JSCValue> measured(
            webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr));
        const double receipt_mm = measured && jsc_value_is_number(measured.get())
                                      ? jsc_value_to_double(measured.get())
                                      : 0;
        Operation operation(webkit_print_operation_new(done->view.get()));
        if (const auto length = roll_length_mm(receipt_mm)) {
          webkit_print_operation_set_page_setup(operation.get(), receipt_roll(*length).get());
        }
        done->then(std::move(operation));
      },
      pending);
}

/// Keeps `operation` until its print has finished (or was cancelled), then runs `finished`.
void keep_until_finished(Operation operation, std::function<void()> finished = {}) {
  auto* kept = new std::function<void()>(std::move(finished));
  g_signal_connect_data(
      operation.get(), "finished", G_CALLBACK(+[](WebKitPrintOperation* done, gpointer data) {
        const Operation kept_operation(done);  // let go of once `finished` has run
        const auto& finished = *static_cast<std::function<void()>*>(data);
        if (finished) finished();
      }),
      kept, [](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); },
      G_CONNECT_DEFAULT);
  static_cast<void>(operation.release());
}

}  // namespace

glib::object_ptr<GtkPageSetup> receipt_roll(double length_mm) {
  glib::object_ptr<GtkPageSetup> setup(gtk_page_setup_new());
  GtkPaperSize* paper = gtk_paper_size_new_custom("norvane-receipt-roll", "Receipt roll 80 mm",
                                                  roll_width_mm, length_mm, GTK_UNIT_MM);
  gtk_page_setup_set_paper_size(setup.get(), paper);
  gtk_paper_size_free(paper);
  gtk_page_setup_set_orientation(setup.get(), GTK_PAGE_ORIENTATION_PORTRAIT);
  gtk_page_setup_set_top_margin(setup.get(), 0, GTK_UNIT_MM);
  gtk_page_setup_set_bottom_margin(setup.get(), 0, GTK_UNIT_MM);
  gtk_page_setup_set_left_margin(setup.get(), 0, GTK_UNIT_MM);
  gtk_page_setup_set_right_margin(setup.get(), 0, GTK_UNIT_MM);
  return setup;
}

std::optional<double> roll_length_mm(double receipt_mm) {
  if (!std::isfinite(receipt_mm) || receipt_mm <= 0) return std::nullopt;
  return std::min(std::ceil(receipt_mm * (1 + slack_share) + slack_mm), longest_roll_mm);
}

void print_on_receipt_roll(WebKitWebView* view) {
  // The page's print would open the dialog at once, before the receipt could be measured: it is
  // let go of, and the host opens the dialog itself once it knows the page.
  g_signal_connect(view, "print", G_CALLBACK(+[](WebKitWebView* printing, WebKitPrintOperation*) {
                     with_receipt_operation(printing, [printing](Operation operation) {
                       GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(printing));
                       const auto response = webkit_print_operation_run_dialog(
                           operation.get(), GTK_IS_WINDOW(window) ? GTK_WINDOW(window) : nullptr);
                       if (response == WEBKIT_PRINT_OPERATION_RESPONSE_PRINT) {
                         keep_until_finished(std::move(operation));
                       }
                     });
                     return TRUE;
                   }),
                   nullptr);
}

void print_to_pdf(WebKitWebView* view, const std::string& path) {
  with_receipt_operation(view, [path](Operation operation) {
    const std::string partial = path + ".part";
    glib::string_ptr uri(g_filename_to_uri(partial.c_str(), nullptr, nullptr));
    glib::object_ptr<GtkPrintSettings> settings(gtk_print_settings_new());
    gtk_print_settings_set_printer(settings.get(), "Print to File");
    gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
    webkit_print_operation_set_print_settings(operation.get(), settings.get());
    WebKitPrintOperation* printing = operation.get();
    keep_until_finished(std::move(operation),
                        [partial, path] { std::rename(partial.c_str(), path.c_str()); });
    webkit_print_operation_print(printing);
  });
}

}  // namespace norvane::framework::printing
