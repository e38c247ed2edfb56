// The reachability test: can a TCP connection to host:port be made right now?
#pragma once

#include <string>

namespace grib {

class Reachability {
 public:
  virtual ~Reachability() = default;
  // Synchronous: blocks the calling thread until the connection is made or has failed. The
  // connection is closed at once; it serves no other purpose.
  virtual bool reach(const std::string& host, int port) = 0;
};

}  // namespace grib
