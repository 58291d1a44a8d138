import QtQuick
import QtWebEngine
import Dornel.Platform

WebViewLogic {
    id: root

    readonly property string bridgeMark: "dornel-bridge"
    // The engine lays a page out in window pixels, so it is drawn outside the canvas's scale.
    readonly property real canvasScale: Window.width > 0 ? Math.min(Window.width / 1080, Window.height / 1920) : 1

    address: engine.url
    objectName: "webView"
    progress: engine.loadProgress

    onRequestChanged: engine.url = request
    onScriptRequested: script => engine.runJavaScript(script)

    WebEngineView {
        id: engine
        height: root.height * root.canvasScale
        scale: 1 / root.canvasScale
        settings.errorPageEnabled: false
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
        transformOrigin: Item.TopLeft
        // A prompt is the one message from a page that the engine stamps with its frame's origin.
        userScripts.collection: [{
                "injectionPoint": WebEngineScript.DocumentCreation,
                "name": "bridge",
                "sourceCode": "window.Dornel = {call: text => void prompt(String(text), '" + root.bridgeMark + "')};",
                "worldId": WebEngineScript.MainWorld
            }]
        width: root.width * root.canvasScale
        zoomFactor: root.textZoom / 100

        onContextMenuRequested: request => request.accepted = true
        // With a handler, the engine keeps the page's console and address out of our log.
        onJavaScriptConsoleMessage: {
        }
        onJavaScriptDialogRequested: request => {
            request.accepted = true;
            if (request.defaultText === root.bridgeMark)
                root.receive(request.message, request.securityOrigin);
            request.dialogReject();
        }
        onLoadingChanged: load => {
            if (load.status === WebEngineView.LoadSucceededStatus)
                root.finish();
            else if (load.status === WebEngineView.LoadFailedStatus)
                root.fail(load.errorString, load.errorCode >= 400 ? load.errorCode : 0);
        }
        onRenderProcessTerminated: root.fail("the page has crashed", 0)
    }
}
