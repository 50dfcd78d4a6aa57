#pragma once

// A print scheduler (cupsd) of the test's own: its configuration, spool, logs
// and socket in a fresh temporary directory, no network port, CUPS_SERVER
// pointing to its socket for as long as it lives. The machine's scheduler is
// never used. Queues are raw (the job's bytes reach the backend unchanged)
// and use three backends of the test's own: one writes each job to a file,
// one reports that the printer is out of paper, one takes its time over
// every job. A queue can also ask for a password before it takes a job, and
// the scheduler can be stopped (SIGSTOP) and let go on, as one that hangs.

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace sextavo::testing {

class PrivateCupsScheduler {
 public:
  PrivateCupsScheduler() {
    const char* oldServer = getenv("CUPS_SERVER");
    if (oldServer) savedServer_ = oldServer;
    hadServer_ = oldServer != nullptr;
    // The socket's path must stay short (108 bytes at most).
    std::string pattern = (ShortTemporaryFolder() / "sextavo-cups-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      problem_ = "no temporary directory: " + std::string(strerror(errno));
      return;
    }
    dir_ = pattern;
    cupsd_ = FindTool("cupsd");
    if (cupsd_.empty()) {
      problem_ = "cupsd not found: the tests need Debian's cups (./test.sh installs it)";
      return;
    }
    WriteConfiguration();
    start();
  }

  ~PrivateCupsScheduler() {
    stop();
    if (hadServer_) {
      setenv("CUPS_SERVER", savedServer_.c_str(), 1);
    } else {
      unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  PrivateCupsScheduler(const PrivateCupsScheduler&) = delete;
  PrivateCupsScheduler& operator=(const PrivateCupsScheduler&) = delete;

  // "" when the scheduler runs; else what went wrong, with its log's tail.
  const std::string& problem() const { return problem_; }

  // A queue whose printer writes each job to outputOf(name).
  bool addFileQueue(const std::string& name) {
    return run("lpadmin", {"-p", name, "-E", "-v", "sextavofile:" + outputOf(name).string()});
  }
  // A queue whose printer says it is out of paper at every job.
  bool addOutOfPaperQueue(const std::string& name) {
    return run("lpadmin", {"-p", name, "-E", "-v", "sextavoempty:/" + name});
  }
  // A queue whose printer takes a minute over every job; startedOf(name)
  // appears when a job has reached it.
  bool addSlowQueue(const std::string& name) {
    return run("lpadmin", {"-p", name, "-E", "-v", "sextavoslow:" + startedOf(name).string()});
  }
  // A queue that asks for a user's password before it takes a job (the
  // scheduler takes no credentials of the socket's peer instead).
  bool addPasswordQueue(const std::string& name) {
    return run("lpadmin", {"-p", name, "-E", "-v", "sextavofile:" + outputOf(name).string(), "-o",
                           "printer-op-policy=password"});
  }
  std::filesystem::path startedOf(const std::string& name) const {
    return dir_ / "out" / (name + ".started");
  }
  bool makeDefault(const std::string& name) { return run("lpadmin", {"-d", name}); }
  // The scheduler stops as a hung one does: it answers nothing, and its
  // socket still takes connections, until resume().
  void pause() {
    if (pid_ > 0) kill(pid_, SIGSTOP);
  }
  void resume() {
    if (pid_ > 0) kill(pid_, SIGCONT);
  }
  // The queue is stopped (paused): it keeps jobs but prints none.
  bool stopQueue(const std::string& name) { return run("cupsdisable", {name}); }
  // The queue refuses new jobs.
  bool rejectJobs(const std::string& name) { return run("cupsreject", {name}); }

  std::filesystem::path outputOf(const std::string& name) const {
    return dir_ / "out" / (name + ".prn");
  }
  // What the queue's printer received; "" when nothing came within the limit.
  std::string waitForOutput(const std::string& name,
                            std::chrono::milliseconds limit = std::chrono::seconds(10)) const {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!std::filesystem::exists(outputOf(name))) {
      if (std::chrono::steady_clock::now() > end) return "";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream in(outputOf(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Number of jobs the scheduler still holds (not completed, cancelled or
  // aborted).
  int activeJobs() const {
    cups_job_t* jobs = nullptr;
    int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(n, jobs);
    return n < 0 ? 0 : n;
  }

  // The title and document name of every job the scheduler has had, in the
  // order it took them: "title / document".
  std::vector<std::string> jobNames() const {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 "ipp://localhost/");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    // The service shows a job's title to its owner only.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    static const char* const wanted[] = {"job-id", "job-name", "document-name-supplied"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                  wanted);
    std::vector<std::pair<int, std::string>> jobs;
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    int id = 0;
    std::string title, document;
    auto take = [&] {
      if (id > 0) jobs.push_back({id, title + " / " + document});
      id = 0;
      title.clear();
      document.clear();
    };
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
      const char* name = ippGetName(a);
      if (name == nullptr) {
        take();
      } else if (std::strcmp(name, "job-id") == 0) {
        id = ippGetInteger(a, 0);
      } else if (std::strcmp(name, "job-name") == 0) {
        title = ippGetString(a, 0, nullptr);
      } else if (std::strcmp(name, "document-name-supplied") == 0) {
        document = ippGetString(a, 0, nullptr);
      }
    }
    take();
    ippDelete(response);
    std::sort(jobs.begin(), jobs.end());
    std::vector<std::string> names;
    for (const auto& job : jobs) names.push_back(job.second);
    return names;
  }

  // Ends the scheduler (CUPS_SERVER keeps pointing to its socket, where no
  // one answers now).
  void stop() {
    if (pid_ <= 0) return;
    // A paused scheduler takes its SIGTERM only once it goes on.
    kill(pid_, SIGCONT);
    kill(pid_, SIGTERM);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
  }

 private:
  static std::filesystem::path ShortTemporaryFolder() {
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    if (folder.string().size() > 60) folder = "/tmp";
    return folder;
  }

  static std::string FindTool(const std::string& name) {
    for (const char* folder : {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}) {
      std::filesystem::path p = std::filesystem::path(folder) / name;
      if (access(p.c_str(), X_OK) == 0) return p.string();
    }
    return "";
  }

  void write(const std::filesystem::path& path, const std::string& text, unsigned mode = 0644) {
    std::ofstream(path) << text;
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode));
  }

  void WriteConfiguration() {
    namespace fs = std::filesystem;
    for (const char* sub : {"conf", "bin/backend", "cache", "state", "spool/tmp", "log", "out"})
      fs::create_directories(dir_ / sub);
    // The service's own programs, and the two backends of the tests.
    for (const char* sub : {"filter", "cgi-bin", "daemon", "driver", "monitor", "notifier"}) {
      if (fs::exists(fs::path("/usr/lib/cups") / sub))
        fs::create_directory_symlink(fs::path("/usr/lib/cups") / sub, dir_ / "bin" / sub);
    }
    // Backends without permissions for others run with the scheduler's own
    // user, which owns the output folder.
    write(
        dir_ / "bin/backend/sextavofile",
        "#!/bin/sh\n"
        "# Each job to the file named in the device URI, whole or not at all.\n"
        "[ $# -eq 0 ] && exit 0\n"
        "f=\"${DEVICE_URI#*:}\"\n"
        "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$f.part\" && mv \"$f.part\" \"$f\"\n",
        0700);
    write(dir_ / "bin/backend/sextavoempty",
          "#!/bin/sh\n"
          "# A printer without paper: it says so and stops the queue.\n"
          "[ $# -eq 0 ] && exit 0\n"
          "cat > /dev/null\n"
          "echo 'STATE: +media-empty-error' >&2\n"
          "echo 'ERROR: Out of paper' >&2\n"
          "exit 4\n",
          0700);
    write(dir_ / "bin/backend/sextavoslow",
          "#!/bin/sh\n"
          "# A slow printer: it says when a job has reached it, then takes a minute.\n"
          "[ $# -eq 0 ] && exit 0\n"
          "cat > /dev/null\n"
          ": > \"${DEVICE_URI#*:}\"\n"
          "sleep 60\n",
          0700);
    const std::string d = dir_.string();
    write(dir_ / "conf/cups-files.conf",
          "ServerRoot " + d + "/conf\nServerBin " + d + "/bin\nCacheDir " + d +
              "/cache\nStateDir " + d + "/state\nRequestRoot " + d + "/spool\nTempDir " + d +
              "/spool/tmp\nAccessLog " + d + "/log/access_log\nErrorLog " + d +
              "/log/error_log\nPageLog " + d + "/log/page_log\nFileDevice No\n");
    write(dir_ / "conf/cupsd.conf",
          "Listen " + socket() +
              "\nBrowsing Off\nLogLevel info\nWebInterface No\n"
              "DefaultAuthType None\nMaxJobs 0\n"
              "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
              "<Policy default>\n<Limit All>\nOrder deny,allow\n"
              "</Limit>\n</Policy>\n"
              // Jobs only from a user who gave a password.
              "<Policy password>\n"
              "<Limit Create-Job Print-Job Print-URI Validate-Job>\n"
              "AuthType Basic\nRequire user sextavo-printing-clerk\nOrder deny,allow\n"
              "</Limit>\n<Limit All>\nOrder deny,allow\n</Limit>\n"
              "</Policy>\n");
  }

  std::string socket() const { return (dir_ / "socket").string(); }

  void start() {
    pid_ = fork();
    if (pid_ == 0) {
      // The scheduler ends with the test, however the test ends.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      int null = ::open("/dev/null", O_RDWR);
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      std::string conf = (dir_ / "conf/cupsd.conf").string();
      std::string files = (dir_ / "conf/cups-files.conf").string();
      execl(cupsd_.c_str(), "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
      _exit(127);
    }
    setenv("CUPS_SERVER", socket().c_str(), 1);
    // libcups keeps the server it found first: make it look again.
    cupsSetServer(nullptr);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        problem_ = "cupsd ended at once: " + logTail();
        return;
      }
      if (http_t* http = httpConnect2(socket().c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER,
                                      1, 500, nullptr)) {
        httpClose(http);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    problem_ = "cupsd did not answer: " + logTail();
  }

  std::string logTail() const {
    std::ifstream in(dir_ / "log/error_log");
    std::string line, tail;
    while (std::getline(in, line)) tail = line;
    return tail;
  }

  // Runs one of the service's tools against this scheduler; true when it
  // succeeded.
  bool run(const std::string& tool, std::initializer_list<std::string> arguments) {
    std::string path = FindTool(tool);
    if (path.empty()) return false;
    std::vector<std::string> args{tool};
    args.insert(args.end(), arguments);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child == 0) {
      int log = ::open((dir_ / "log/tools").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      execv(path.c_str(), argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::filesystem::path dir_;
  std::string cupsd_;
  pid_t pid_ = -1;
  std::string problem_;
  std::string savedServer_;
  bool hadServer_ = false;
};

}  // namespace sextavo::testing
