import Dornel.Platform

// A web view without an engine: the test plays the page's part.
WebViewLogic {
    address: request
    objectName: "webView"
}
