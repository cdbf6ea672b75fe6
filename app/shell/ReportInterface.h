#pragma once
// The usage report: which product and version ran, for how long, under which user names and how
// often each module was used. The main view starts it, adds to it while the program runs and sends
// it when the program quits, to the usage report's collector (the "report" origin of the account
// settings, path "/usagerep/report") over verified https. Nothing is read back: a report that
// cannot be sent is dropped.
#include <chrono>
#include <map>
#include <string>
#include <vector>

class CReportInterface {
public:
  static constexpr const char* kPath = "/usagerep/report";

  // appPath: the program folder whose config.ini names the collector.
  explicit CReportInterface(std::string appPath);

  // Starts a report: product number, its version, and the reporting interval in milliseconds.
  void Init(int product, const std::string& version, int interval);
  void AppendUserName(const std::string& name);
  void AddModuleCount(int moduleId);
  // Sends the report; false when it was not taken. The counts start again either way.
  bool SendHttpReport();

  // The report as it would be sent now.
  std::string ReportJson() const;

private:
  std::string appPath_;
  int product_ = 0;
  std::string version_;
  int interval_ = 0;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::vector<std::string> users_;
  std::map<int, long long> modules_;
};
