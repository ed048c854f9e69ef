# Precompiled headers: the standard library and the third-party headers that
# most sources include, parsed once per target instead of once per source.
# Only headers from outside the project go here, so that editing one of ours
# never rebuilds a precompiled header.
#
#   vestrana_precompile(<target> <kind>)
# kinds: plain (std, fmt), test (plain + GoogleTest). The targets of a kind
# share one precompiled header (the first target that asks builds it). The Qt
# targets are compiled position-independent, which such a header does not
# fit; they have none yet.

option(VESTRANA_PCH "Precompile the standard and third-party headers" ON)

set(vestrana_pch_plain
    <algorithm> <array> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <optional>
    <set> <sstream> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
set(vestrana_pch_test ${vestrana_pch_plain} <gmock/gmock.h> <gtest/gtest.h>)

function(vestrana_precompile target kind)
  if(NOT VESTRANA_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY vestrana_pch_owner_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY vestrana_pch_owner_${kind} ${target})
    target_precompile_headers(${target} PRIVATE ${vestrana_pch_${kind}})
  endif()
endfunction()
