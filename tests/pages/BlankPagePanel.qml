import Dornel.App

WebViewPanel {
    webViewTemplate: "BlankWebView"
}
