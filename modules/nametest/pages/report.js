// The report page's own script: help boxes fold open and shut (their arrow turning with them), and F5
// never reloads the report.
function ShowOrHide(divID, imgID) {
  var div = document.getElementById(divID);
  var img = document.getElementById(imgID);
  if (!div) return;
  var shown = div.style.display == "block";
  div.style.display = shown ? "none" : "block";
  if (img) img.classList.toggle("open", !shown);
}
document.addEventListener("keydown", function (e) { if (e.keyCode == 116) e.preventDefault(); });
