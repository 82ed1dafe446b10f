/*
 * Gives a server component its sockets through a replaceable backend. Activation opens one handle
 * per binding, and those handles stay tied to the backend that issued them until Close, whatever
 * SetBackend installs later. Sending uses the first handle while active and the current backend
 * otherwise; received data comes back through Deliver.
 */
#include "platform/net/udp_server.h"

#include <exception>

#include "platform/forms/application.h"

namespace net {

namespace {

UdpBackend* installed = nullptr;
std::string limitedBroadcastSource;

bool BoundToEveryAddress(const std::string& ip) { return ip.empty() || ip == "0.0.0.0"; }

UdpBackend& DefaultBackend() {
  // Built on the first call that finds no installed backend, then kept for the rest of the
  // program.
  static const std::unique_ptr<UdpBackend> real = MakeRealBackend();
  return *real;
}

}  // namespace

UdpBackend& Backend() { return installed ? *installed : DefaultBackend(); }

std::optional<std::string> NetworkBroadcastAddress(const std::string& ownIP) {
  return Backend().NetworkBroadcastOf(ownIP);
}

// Only the pointer is kept, so the backend must outlive its installation and every server opened
// on it.
void SetBackend(UdpBackend* backend) { installed = backend; }

void SetLimitedBroadcastSource(const std::string& ownIP) { limitedBroadcastSource = ownIP; }

UdpServer::UdpServer(forms::Component* owner, std::string name) : forms::Component(owner, std::move(name)) {}

UdpServer::~UdpServer() {
  try {
    Close();
  } catch (...) {
    // A socket that fails to close is gone with its component all the same.
  }
}

void UdpServer::SetActive(bool active) {
  if (active == active_) return;
  if (active)
    Open();
  else
    Close();
}

void UdpServer::Open() {
  std::vector<Binding> bindings = Bindings;
  if (bindings.empty()) bindings.push_back(Binding{"", DefaultPort});
  openedBy_ = &Backend();
  try {
    // Each handle is stored as soon as it opens, so if the third binding fails, the cleanup closes
    // exactly the first two.
    for (const Binding& binding : bindings) handles_.push_back(openedBy_->Open(*this, binding, BroadcastEnabled));
  } catch (...) {
    ReleaseAfterFailedOpen();
    throw;
  }
  active_ = true;
}

void UdpServer::ReleaseAfterFailedOpen() {
  try {
    Close();
  } catch (...) {
    // The failure to open is the one the caller hears about.
  }
}

// Every socket is closed even when one fails; the first failure is raised
// afterwards, with the server inactive.
void UdpServer::Close() {
  std::exception_ptr firstFailure;
  for (int handle : handles_) {
    try {
      openedBy_->Close(handle);
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  // The state is reset before the rethrow, so a later Close finds no handles and does not close
  // them twice.
  handles_.clear();
  openedBy_ = nullptr;
  active_ = false;
  if (firstFailure) std::rethrow_exception(firstFailure);
}

void UdpServer::SendBuffer(const std::string& host, uint16_t port, const std::string& data) {
  std::string sourceIP = Bindings.empty() ? "" : Bindings.front().IP;
  if (BoundToEveryAddress(sourceIP) && host == "255.255.255.255") sourceIP = limitedBroadcastSource;
  // Being active implies at least one handle, because Open adds a DefaultPort binding when the
  // list is empty; front() relies on that.
  if (active_)
    openedBy_->SendFrom(handles_.front(), sourceIP, host, port, data, BroadcastEnabled);
  else
    Backend().SendFrom(-1, sourceIP, host, port, data, BroadcastEnabled);
}

void UdpServer::Deliver(const std::string& data, const std::string& peerIP, uint16_t peerPort) {
  if (!OnUDPRead) return;
  const auto handler = [&] { OnUDPRead(this, data, peerIP, peerPort); };
  if (forms::Application* app = forms::App())
    app->Guarded(handler);
  else
    handler();
}

}  // namespace net
