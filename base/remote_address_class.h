#pragma once
// How the own-address checks of remote and VPN operation class an address.
enum RemoteAddressClass : int {
  kVpnSegment = 0,
  kMalformedAddress = 1,
  kEmptyAddress = 2,
  kOtherPrivateAddress = 3,
  kPublicAddress = 4,
  kSelectedVpnSegment = 5,  // ClassifyVpnAddress only
};
