/*
 * Binds the two abstract HTTP classes to their Qt Network implementations.
 */
#include "httpfactory.h"

#include "httpdownloadqt.h"
#include "httprequestqt.h"

namespace http {

HttpRequest *createRequest()
{
    return new HttpRequestQt;
}

HttpDownload *createDownload()
{
    return new HttpDownloadqt;
}

}
