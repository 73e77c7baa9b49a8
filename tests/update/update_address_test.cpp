#include "update/update_address.h"

#include <tuple>

#include <gtest/gtest.h>

namespace tricklet {
namespace {

TEST(UpdateAddress, IsHttpsOrThisComputer) {
  for (const char* address :
       {"https://example.org", "HTTPS://Example.org/a/b.txt?c=d#e", "https://example.org:8443/",
        "https://[2001:db8::1]:443/x", "http://localhost/x", "http://LOCALHOST:8080",
        "http://127.0.0.1:1/x", "http://[::1]:65535/x", "https://example.org/@user"}) {
    EXPECT_TRUE(IsAllowedAddress(address)) << address;
    EXPECT_EQ(UpdateAddressError(address), "") << address;
  }
  for (const char* address : {"example.org",
                              "http://example.org",
                              "http://127.0.0.2",
                              "http://127.0.0.1.example.org/",
                              "http://localhost.example.org",
                              "http://localhost@example.org/",
                              "http://[::1]x/",
                              "http://localhost\\@example.org/",
                              "http://[::1",
                              "http:localhost",
                              "http:///x",
                              "https://",
                              "https:///x",
                              "https://user:word@example.org",
                              "https://example.org:/",
                              "https://a:0/",
                              "https://a:65536/",
                              "https://a:-1/",
                              "https://a:1x/",
                              "https://exa mple.org",
                              "https://example.org/a b",
                              "https://example.org/\n",
                              "https://ex\u00e4mple.org",
                              "https://example.org/<b>",
                              "file:///etc/passwd",
                              "ftp://localhost/",
                              "javascript:alert(1)",
                              "data:text/plain,x",
                              " https://example.org",
                              "https:/example.org",
                              "https://[]/"}) {
    EXPECT_FALSE(IsAllowedAddress(address)) << address;
    EXPECT_NE(UpdateAddressError(address), "") << address;
  }
  EXPECT_FALSE(IsAllowedAddress("https://example.org/" + std::string(2000, 'a')));
  EXPECT_EQ(UpdateAddressError(""), "No address is set for the update check");
}

TEST(UpdateAddress, RedirectsWithinItsOwnKind) {
  const std::tuple<const char*, const char*, bool> kCases[] = {
      {"https://a.org/x", "https://b.org/y", true},
      {"https://a.org/x", "https://localhost/y", true},
      {"https://a.org/x", "http://a.org/x", false},
      {"https://a.org/x", "http://localhost/x", false},
      {"http://localhost/x", "http://127.0.0.1:81/y", true},
      {"http://localhost/x", "https://localhost/x", false},
      {"http://localhost/x", "http://a.org/x", false},
      {"http://localhost/x", "file:///x", false},
  };
  for (const auto& [from, to, may] : kCases) EXPECT_EQ(MayRedirect(from, to), may) << from << to;
}

}  // namespace
}  // namespace tricklet
