#include "platform/CupsPrinter.h"

#include <cups/cups.h>
#include <cups/ipp.h>

#include <algorithm>
#include <string>
#include <thread>

#include "platform/TerminalRestore.h"

namespace sextavo {

namespace {

constexpr auto kJobPollInterval = std::chrono::milliseconds(100);
// How often a wait on the service looks at its bound and for a Ctrl-C,
// seconds.
constexpr double kWaitSlice = 0.1;

// Never a password prompt on the program's terminal: a request that needs
// one fails instead.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

int CodeOfStatus(ipp_status_t status) {
  if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return printer_code::kOk;
  switch (status) {
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
      return printer_code::kDeviceTimeout;
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_GONE:
      return printer_code::kDeviceFault;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return printer_code::kPermissionDenied;
    default:
      return printer_code::kInputOutput;
  }
}

// What the service says of the printer now.
struct PrinterState {
  ipp_status_t status = IPP_STATUS_OK;
  int state = IPP_PSTATE_IDLE;
  bool accepting = true;
  bool outOfMedia = false;
};

// "media-empty", "media-empty-error", "media-needed", ... in the state reasons.
bool ReportsNoMedia(ipp_attribute_t* reasons) {
  for (int i = 0; reasons && i < ippGetCount(reasons); ++i) {
    std::string_view reason = ippGetString(reasons, i, nullptr);
    if (reason.starts_with("media-empty") || reason.starts_with("media-needed")) return true;
  }
  return false;
}

PrinterState StateOf(http_t* http, const char* printerUri) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  static const char* const wanted[] = {"printer-state", "printer-state-reasons",
                                       "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                wanted);
  PrinterState result;
  ipp_t* response = cupsDoRequest(http, request, "/");
  result.status = cupsLastError();
  if (response) {
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
      result.state = ippGetInteger(a, 0);
    if (ipp_attribute_t* a =
            ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
      result.accepting = ippGetBoolean(a, 0);
    result.outOfMedia =
        ReportsNoMedia(ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD));
    ippDelete(response);
  }
  return result;
}

// The failure a printer state stands for, or 0 when a job can go.
int CodeOfState(const PrinterState& s) {
  if (s.status > IPP_STATUS_OK_EVENTS_COMPLETE) return CodeOfStatus(s.status);
  if (s.outOfMedia) return printer_code::kOutOfPaper;
  if (s.state == IPP_PSTATE_STOPPED || !s.accepting) return printer_code::kDeviceFault;
  return printer_code::kOk;
}

ipp_jstate_t JobState(http_t* http, const char* printerUri, int jobId, ipp_status_t& status) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "job-state");
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  ipp_t* response = cupsDoRequest(http, request, "/");
  status = cupsLastError();
  if (response) {
    if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
      state = static_cast<ipp_jstate_t>(ippGetInteger(a, 0));
    ippDelete(response);
  }
  return state;
}

}  // namespace

// A printout's waits on the service: how long they may last in all, and
// why one was cut short.
struct CupsPrinter::Waits {
  std::chrono::steady_clock::time_point deadline;
  bool timedOut = false;     // the bound passed with the service silent
  bool interrupted = false;  // a Ctrl-C (or termination) is waiting to end the program

  bool cutShort() const { return timedOut || interrupted; }
  // Whether a wait may go on; notes why not.
  bool keepWaiting() {
    if (PendingEndSignal() != 0) interrupted = true;
    if (std::chrono::steady_clock::now() >= deadline) timedOut = true;
    return !cutShort();
  }
  std::chrono::milliseconds left() const {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now()));
  }
};

namespace {

// libcups calls this whenever the service has been silent for kWaitSlice:
// 1 waits on, 0 gives the request up.
int KeepWaiting(http_t*, void* waits) {
  return static_cast<CupsPrinter::Waits*>(waits)->keepWaiting() ? 1 : 0;
}

}  // namespace

struct CupsPrinter::Connection {
  http_t* http = nullptr;
  cups_dest_t* destination = nullptr;
  cups_dinfo_t* info = nullptr;
  std::string printerUri;
};

// What the connection holds, let go of in the reverse order of its taking.
void CupsPrinter::CloseConnection::operator()(Connection* connection) const {
  if (connection->info) cupsFreeDestInfo(connection->info);
  if (connection->destination) cupsFreeDests(1, connection->destination);
  if (connection->http) httpClose(connection->http);
  delete connection;
}

CupsPrinter::CupsPrinter(std::chrono::milliseconds jobWait, std::chrono::milliseconds bound)
    : jobWait_(jobWait), bound_(bound), waits_(std::make_unique<Waits>()) {}

CupsPrinter::~CupsPrinter() = default;

int CupsPrinter::failureCode(int code) const {
  if (waits_->cutShort()) return printer_code::kDeviceTimeout;
  return code;
}

void CupsPrinter::release() {
  connection_.reset();
  document_.clear();
}

int CupsPrinter::open(const PrintJobName& name) {
  release();
  title_ = name.title;
  documentName_ = name.document;
  destination_.clear();
  *waits_ = Waits{std::chrono::steady_clock::now() + bound_};
  cupsSetPasswordCB2(NoPassword, nullptr);
  connection_.reset(new Connection);
  Connection& c = *connection_;
  // A failed open lets go of the service at once: nothing stays connected
  // while the failure screen waits for the navigator.
  auto fail = [this](int code) {
    code = failureCode(code);
    release();
    return code;
  };
  // Connecting waits at most the whole bound (a local scheduler's socket
  // takes the connection at once, even when the scheduler hangs).
  const int connectMilliseconds = static_cast<int>(waits_->left().count());
  c.http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        std::max(connectMilliseconds, 1), nullptr);
  if (!c.http) return fail(printer_code::kDeviceTimeout);
  // Every later wait on the service (an answer, room to send) is in slices
  // that look at the bound and for a Ctrl-C.
  httpSetTimeout(c.http, kWaitSlice, KeepWaiting, waits_.get());
  // Whether the service has "lpt1", asked on this connection: libcups, not
  // finding a destination, looks for it on the network and at the default
  // destination through connections of its own, whose waits no bound
  // reaches. So it is only asked for a destination the service has.
  const std::string named(kDestination);
  char namedUri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, namedUri, sizeof namedUri, "ipp", nullptr, "localhost",
                   ippPort(), "/printers/%s", named.c_str());
  const ipp_status_t lookedUp = StateOf(c.http, namedUri).status;
  // A service that did not answer is asked nothing more.
  if (waits_->cutShort()) return fail(printer_code::kDeviceTimeout);
  if (lookedUp <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    c.destination = cupsGetNamedDest(c.http, named.c_str(), nullptr);
  } else if (lookedUp == IPP_STATUS_ERROR_NOT_FOUND) {
    c.destination = cupsGetNamedDest(c.http, nullptr, nullptr);
  } else {
    return fail(CodeOfStatus(lookedUp));
  }
  if (waits_->cutShort()) return fail(printer_code::kDeviceTimeout);
  if (!c.destination) {
    ipp_status_t status = cupsLastError();
    return fail(status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? printer_code::kDeviceTimeout
                                                               : printer_code::kDeviceFault);
  }
  const char* uri =
      cupsGetOption("printer-uri-supported", c.destination->num_options, c.destination->options);
  if (!uri) return fail(printer_code::kDeviceFault);
  c.printerUri = uri;
  if (int code = CodeOfState(StateOf(c.http, uri))) return fail(code);
  if (waits_->cutShort()) return fail(printer_code::kDeviceTimeout);
  c.info = cupsCopyDestInfo(c.http, c.destination);
  if (!c.info) return fail(CodeOfStatus(cupsLastError()));
  if (waits_->cutShort()) return fail(printer_code::kDeviceTimeout);
  destination_ = c.destination->name ? c.destination->name : "";
  return printer_code::kOk;
}

std::string CupsPrinter::destination() const { return destination_; }

int CupsPrinter::writeLine(std::string_view text) {
  if (!connection_) return printer_code::kInputOutput;
  document_.append(text);
  document_.append(kPrinterLineEnding);
  return printer_code::kOk;
}

int CupsPrinter::formFeed() { return writeLine("\f"); }

int CupsPrinter::close() {
  if (!connection_) return printer_code::kOk;
  Connection& c = *connection_;
  int jobId = 0;
  ipp_status_t status =
      cupsCreateDestJob(c.http, c.destination, c.info, &jobId, title_.c_str(), 0, nullptr);
  int code = CodeOfStatus(status);
  if (code == printer_code::kOk) {
    http_status_t sending =
        cupsStartDestDocument(c.http, c.destination, c.info, jobId, documentName_.c_str(),
                              CUPS_FORMAT_TEXT, 0, nullptr, 1);
    if (sending == HTTP_STATUS_CONTINUE)
      sending = cupsWriteRequestData(c.http, document_.data(), document_.size());
    status = cupsFinishDestDocument(c.http, c.destination, c.info);
    code = sending == HTTP_STATUS_CONTINUE ? CodeOfStatus(status) : printer_code::kInputOutput;
  }
  // Follow the job: a printer that stops on it (no paper, a fault) or a job
  // that is aborted is a failed printout. One still queued or printing when
  // jobWait has passed, or the bound of the printout's waits, is handed over.
  const auto deadline = std::min(std::chrono::steady_clock::now() + jobWait_, waits_->deadline);
  while (code == printer_code::kOk && !waits_->cutShort()) {
    ipp_jstate_t state = JobState(c.http, c.printerUri.c_str(), jobId, status);
    // A service that keeps no job history forgets a job once it is done.
    if (status == IPP_STATUS_ERROR_NOT_FOUND) break;
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
      code = CodeOfStatus(status);
      break;
    }
    if (state == IPP_JSTATE_COMPLETED) break;
    PrinterState printer = StateOf(c.http, c.printerUri.c_str());
    if (state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_CANCELED) {
      code = printer.outOfMedia ? printer_code::kOutOfPaper : printer_code::kInputOutput;
      break;
    }
    code = CodeOfState(printer);
    if (code != printer_code::kOk || std::chrono::steady_clock::now() >= deadline) break;
    if (PendingEndSignal() != 0) break;
    std::this_thread::sleep_for(kJobPollInterval);
  }
  // A service that no longer answers (or a navigator who asked to stop) is
  // not asked to cancel: that would be one more wait.
  if (waits_->cutShort() || PendingEndSignal() != 0) {
    code = printer_code::kDeviceTimeout;
  } else if (code != printer_code::kOk && jobId > 0) {
    cupsCancelDestJob(c.http, c.destination, jobId);
  }
  release();
  return code;
}

}  // namespace sextavo
