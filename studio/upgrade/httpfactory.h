#pragma once

class HttpRequest;
class HttpDownload;

// Makes the Qt-network clients without a parent; the caller parents them.
namespace http {
HttpRequest *createRequest();
HttpDownload *createDownload();
}
