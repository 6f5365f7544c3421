/*
 * Keeps one answer about consent and asks for it through a form when there is none. The
 * constructor restores the answer from the file. While the form is open, dismissed_ holds the
 * caller's callback, and its being set is what marks the form as waiting. A tap comes in through
 * record and leaving the scene through leaveScene; both end in dismiss.
 */
#include "platform/offline_consent.h"

#include <utility>

#include "platform/engine.h"
#include "platform/files.h"

namespace perigee {
namespace {

constexpr Element kForm{"ConsentForm"};
constexpr std::string_view kAccepted = "accepted\n";
constexpr std::string_view kRefused = "refused\n";

}  // namespace

OfflineConsent::OfflineConsent(Engine& engine) : Component(engine), file_(engine.saveFolder() / "Consent.txt") {
  engine.overlay().addHandler("ConsentAccept", [this] { record(true); });
  engine.overlay().addHandler("ConsentRefuse", [this] { record(false); });
  const auto stored = readFile(file_);
  // Only the two exact texts count. A missing, cut-off or edited file leaves the answer empty, and
  // the form is shown again.
  if (stored == kAccepted || stored == kRefused) answer_ = stored == kAccepted;
}

Scene& OfflineConsent::scene() const { return engine().overlay(); }

void OfflineConsent::updateInformation(bool underAgeOfConsent, Callback done) {
  // Counts as a refusal without being written to the file. It also keeps the form from opening,
  // since an answer now exists.
  if (underAgeOfConsent) answer_ = false;
  done({});
}

void OfflineConsent::loadAndShowFormIfRequired(Callback dismissed) {
  if (answer_) return dismissed({});
  dismissed_ = std::move(dismissed);
  show(kForm);
}

void OfflineConsent::record(bool consented) {
  // Without a waiting form, a tap must not change the answer.
  if (!dismissed_) return;
  answer_ = consented;
  // If the file cannot be written, the answer still holds in memory and the caller sees no
  // failure.
  if (const std::error_code error = replaceFile(file_, consented ? kAccepted : kRefused)) {
    engine().journal().error("Could not keep the answer in " + file_.string() + ": " + error.message());
  }
  dismiss({});
}

void OfflineConsent::dismiss(const Failure& failure) {
  if (!dismissed_) return;
  hide(kForm);
  // Emptied before the call, so that the callback may ask for the form again without its new
  // callback being wiped.
  std::exchange(dismissed_, nullptr)(failure);
}

}  // namespace perigee
